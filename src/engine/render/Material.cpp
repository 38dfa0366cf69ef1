/*
 * Turns content into materials, either from an object written in place or from a path to a JSON
 * file. A path goes through Content::Load, whose MaterialFile entry holds one shared material, so
 * users of a path share an object, while an inline object makes a new one at each read. What is
 * handed out is const, so whoever wants a variation takes a Copy and changes that.
 */
#include "engine/render/Material.h"

#include "engine/io/Content.h"

namespace underbunk {
namespace {

SharedMaterial ReadInlineMaterial(const ContentValue& source) {
    const auto material = std::make_shared<Material>();
    Read(source, *material);
    return material;
}

struct MaterialFile {
    explicit MaterialFile(const std::string& path)
        : material(ReadInlineMaterial(ContentValue(Content::ReadJson(path), path))) {}

    SharedMaterial material;
};

} // namespace

SharedMaterial Material::Load(const std::string& path) { return Content::Load<MaterialFile>(path).material; }

void Material::Describe(Fields& fields) {
    fields.Optional("shader", _values.surface.shader);
    fields.Optional("emission", _values.surface.emission);
    fields.Optional("isTranslucent", _values.surface.isTranslucent);
    fields.Optional("isMetal", _values.surface.isMetal);
    fields.Optional("color", _values.color);
    if (const auto floats = fields.Claim("floats")) {
        for (const std::string& name : floats->Names()) SetFloat(name, floats->Member(name).value().As<float>());
    }
    // The list can only switch keywords on; a name that stands in it twice counts once.
    if (const auto keywords = fields.Claim("keywords")) {
        for (const ContentValue& keyword : keywords->Items()) SetKeyword(keyword.As<std::string>(), true);
    }
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>();
    copy->_values = _values;
    return copy;
}

float Material::GetFloat(std::string_view name) const {
    const auto found = _values.floats.find(name);
    return found == _values.floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) { _values.floats[std::string(name)] = value; }

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    if (isOn) {
        _values.keywords.emplace(keyword);
    } else {
        // The set finds a string_view through std::less<>, but before C++23 erase needs a key of
        // the set's own type.
        _values.keywords.erase(std::string(keyword));
    }
}

void Read(const ContentValue& source, SharedMaterial& material) {
    if (!source.Raw().is_string()) {
        material = ReadInlineMaterial(source);
        return;
    }
    const auto path = source.As<std::string>();
    // Checked before loading, so that the error points at the content that names the path.
    if (!Content::Exists(path)) source.Fail("there is no file \"" + path + "\"");
    material = Material::Load(path);
}

} // namespace underbunk
