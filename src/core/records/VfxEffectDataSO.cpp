/*
 * Describes a particle effect and hands out its template through an awaitable task.
 */
#include "core/records/VfxEffectDataSO.h"

namespace underbunk {

void VfxEffectDataSO::Describe(Fields& fields) {
    fields.Required("effectTemplateReference", _effectTemplateReference);
    fields.Required("vfxEffectType", _vfxEffectType);
    fields.Required("effectDuration", _effectDuration);
}

// The member is read after the wait, so the record must outlive it.
Task<Template> VfxEffectDataSO::GetEffectTemplate() const {
    co_await NextFrame{};
    co_return _effectTemplateReference;
}

} // namespace underbunk
