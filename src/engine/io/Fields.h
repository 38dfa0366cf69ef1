#pragma once

#include "engine/io/ContentValue.h"

#include <string_view>
#include <vector>

namespace underbunk {

/// Fills a component, a record or a plain struct from content. Its `Describe(Fields&)` names each
/// field once; a member of the file that it does not name is an error.
class Fields {
public:
    explicit Fields(ContentValue source) : _source(std::move(source)), _unclaimed(_source.Names()) {}

    template <class T>
    void Required(std::string_view name, T& field) {
        const auto member = Claim(name);
        if (!member) Fail("\"" + std::string(name) + "\" is missing");
        Read(*member, field);
    }

    /// Leaves the field as it is when the file does not give it.
    template <class T>
    void Optional(std::string_view name, T& field) {
        if (const auto member = Claim(name)) Read(*member, field);
    }

    /// The member as it stands, for a field that is no plain value.
    std::optional<ContentValue> Claim(std::string_view name);

    /// Reports a misconfiguration, naming file, node and component.
    [[noreturn]] void Fail(std::string_view problem) const { _source.Fail(problem); }

    void RefuseUnclaimed() const;

private:
    ContentValue _source;
    std::vector<std::string> _unclaimed;
};

template <class T>
    requires requires(T value, Fields& fields) { value.Describe(fields); }
void Read(const ContentValue& source, T& value) {
    Fields fields(source);
    value.Describe(fields);
    fields.RefuseUnclaimed();
}

} // namespace underbunk
