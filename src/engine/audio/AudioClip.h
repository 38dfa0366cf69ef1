#pragma once

#include "engine/io/ContentValue.h"

#include <string>

namespace underbunk {

/// An Ogg Vorbis file. It is decoded only when it is heard. A field is a `const AudioClip*`, and
/// its value in content the file's path.
class AudioClip {
public:
    /// Use Content::Load, which reads each file once. Throws ContentError.
    explicit AudioClip(const std::string& path);

    /// In seconds, at a pitch of 1.
    float Length() const { return _length; }
    const std::string& Path() const { return _path; }
    const std::string& Encoded() const { return _encoded; }

private:
    std::string _path;
    std::string _encoded;
    float _length = 0;
};

void Read(const ContentValue& source, const AudioClip*& clip);

} // namespace underbunk
