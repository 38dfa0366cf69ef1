#pragma once

#include "engine/gui/layout/Area.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace underbunk {

class Painter;

/// Something that shows in its node's rectangle. A node has at most one.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Darkens the graphic and leaves its colour alone, as for a pressed button; 1 is not at all.
    void SetBrightness(float brightness) { _brightness = brightness; }
    bool BlocksRays() const { return _blocksRays; }

    /// What a Rect of size "fit" takes, in canvas units.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

    virtual void Paint(Painter& painter, const Area& area) const = 0;

protected:
    Color ShownColor() const;

private:
    Color _color;
    float _brightness = 1;
    bool _blocksRays = false;
};

Tween& TweenColor(Graphic& graphic, Color to, float duration);
Tween& TweenAlpha(Graphic& graphic, float to, float duration);

} // namespace underbunk
