#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Record.h"
#include "engine/scene/Template.h"

#include <cstdint>

namespace underbunk {

enum class VfxEffectType : std::uint8_t { Dust, MoneyBlast, ConcreteImpact, DirtImpact, Explosion, WoodImpact };

/// A one-off particle effect.
class VfxEffectDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    VfxEffectType GetVfxEffectType() const { return _vfxEffectType; }
    /// The seconds after which a spawned effect is removed.
    float GetEffectDuration() const { return _effectDuration; }
    /// Takes a frame. Throws ContentError to the awaiter.
    Task<Template> GetEffectTemplate() const;

private:
    Template _effectTemplateReference;
    VfxEffectType _vfxEffectType{};
    float _effectDuration = 0;
};

} // namespace underbunk
