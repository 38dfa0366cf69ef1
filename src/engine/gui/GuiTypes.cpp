/*
 * Hands the interface's component classes to the scene's TypeTable in two batches, first what
 * shows and lays out, then what the player works.
 */
#include "engine/gui/GuiTypes.h"

#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/canvas/WorldCanvas.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/OnScreenButton.h"
#include "engine/gui/controls/OnScreenStick.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/layout/LayoutGroup.h"
#include "engine/gui/layout/Rect.h"
#include "engine/gui/text/Label.h"
#include "engine/scene/TypeTable.h"

namespace underbunk {

void AddGuiTypes() {
    // A base class such as Control is left out; a new component that content is to use belongs in
    // these lists.
    TypeTable::Add<Canvas, WorldCanvas, CanvasGroup, Rect, Row, Column, Image, Label>();
    TypeTable::Add<Button, Slider, ScrollView, OnScreenStick, OnScreenButton>();
}

} // namespace underbunk
