/*
 * Keeps the quality levels and the chosen one as state of the Engine, read from JSON when that
 * state is made. An empty list fails there, because SetLevel and Current both count on at least
 * one level.
 */
#include "engine/render/Quality.h"

#include "engine/io/Content.h"

#include <algorithm>

namespace underbunk {
namespace {

struct QualityState {
    QualityState() {
        const std::string path = "graphics/quality.json";
        const Json json = Content::ReadJson(path);
        const ContentValue source(json, path);
        Read(source, levels);
        if (levels.empty()) source.Fail("there is no level");
    }

    std::vector<QualityLevel> levels;
    int level = 0;
};

const EngineLocal<QualityState> quality;

} // namespace

void QualityLevel::Describe(Fields& fields) {
    fields.Required("resolutionScale", resolutionScale);
    fields.Required("maxHeight", maxHeight);
    fields.Required("samples", samples);
    fields.Required("shadowMapSize", shadowMapSize);
    fields.Required("particleShare", particleShare);
    fields.Required("hasFineDirt", hasFineDirt);
}

int Quality::Level() { return quality->level; }

void Quality::SetLevel(int level) {
    // With three levels, 7 becomes 2 and -1 becomes 0, so the index that Current uses stays within
    // the list.
    quality->level = std::clamp(level, 0, static_cast<int>(quality->levels.size()) - 1);
}

const QualityLevel& Quality::Current() { return quality->levels[quality->level]; }

} // namespace underbunk
