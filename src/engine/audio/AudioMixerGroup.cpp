/*
 * Creates mixer groups on first request, from the setting that maps each name to its parent's, and
 * keeps them in the Engine's state. Named calls itself to resolve the parent, while Read checks
 * the name first so that the error points at the content that used it.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/base/Engine.h"
#include "engine/io/Settings.h"

#include <map>

namespace underbunk {

AudioMixerGroup& AudioMixerGroup::Named(const std::string& name) {
    auto& groups = Engine::State<std::map<std::string, AudioMixerGroup>>();
    if (const auto found = groups.find(name); found != groups.end()) return found->second;

    const ContentValue setting = Settings::Value("mixerGroups");
    const std::optional<ContentValue> parentName = setting.Member(name);
    if (!parentName) setting.Fail("there is no group \"" + name + "\"");

    // Entered before its parent is resolved, so that a cycle finds it above instead of recursing
    // without end; the loop below then meets it and fails.
    AudioMixerGroup& group = groups[name];
    if (parentName->As<std::string>().empty()) return group;
    const AudioMixerGroup* parent = &Named(parentName->As<std::string>());
    for (const AudioMixerGroup* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == &group) parentName->Fail("the group is its own parent");
    }
    group._parent = parent;
    return group;
}

void Read(const ContentValue& source, AudioMixerGroup*& group) {
    const auto name = source.As<std::string>();
    if (!Settings::Value("mixerGroups").Member(name)) source.Fail("there is no mixer group \"" + name + "\"");
    group = &AudioMixerGroup::Named(name);
}

} // namespace underbunk
