#pragma once

#include <string>

/// Small values that outlast a new game. Each change goes to the disk at once; one that
/// cannot be written is logged, and still holds for this run.
namespace underbunk::Preferences {

bool Has(const std::string& key);
/// A value of the other kind reads as the fallback.
int GetInt(const std::string& key, int fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetText(const std::string& key, const std::string& value);

} // namespace underbunk::Preferences
