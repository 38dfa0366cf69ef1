/*
 * Describes a sound's record; volume and pitch may be left out, and their members start at 1.
 */
#include "core/records/SoundDataSO.h"

namespace underbunk {

void SoundDataSO::Describe(Fields& fields) {
    fields.Required("audioClip", _audioClip);
    fields.Required("soundType", _soundType);
    fields.Optional("clipVolume", _clipVolume);
    fields.Optional("clipPitch", _clipPitch);
}

} // namespace underbunk
