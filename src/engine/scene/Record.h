#pragma once

#include "engine/base/Object.h"
#include "engine/io/Fields.h"

#include <concepts>
#include <string>
#include <vector>

namespace underbunk {

/// Designer data that belongs to no node. A record is read once, never changes, and lives as long
/// as the Engine, so a plain `const T*` may be kept.
///
/// Records stand under content/Data Assets. A file holds one, `{"type": "T", fields...}`, named by
/// its path ("GameData"), or several, `{"type": "T", "records": {"Take": {fields...}}}`, each named
/// like "Actions#Take" and free to give a "type" of its own.
class Record : public Object {
public:
    virtual void Describe(Fields& fields) = 0;
};

namespace Records {

/// Null when there is no such record. Throws ContentError when its file is malformed.
const Record* FindAny(const std::string& name);
/// By file name, then in the order of the file.
std::vector<const Record*> AllIn(const std::string& folder);

template <class T>
const T* Find(const std::string& name) {
    return dynamic_cast<const T*>(FindAny(name));
}

template <class T>
std::vector<const T*> LoadAll(const std::string& folder) {
    std::vector<const T*> found;
    for (const Record* record : AllIn(folder)) {
        if (const auto* match = dynamic_cast<const T*>(record)) found.push_back(match);
    }
    return found;
}

} // namespace Records

template <std::derived_from<Record> T>
void Read(const ContentValue& source, const T*& record) {
    const auto name = source.As<std::string>();
    record = Records::Find<T>(name);
    if (!record) source.Fail("there is no " + std::string(TypeName<T>()) + " \"" + name + "\"");
}

} // namespace underbunk
