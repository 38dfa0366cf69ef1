#pragma once

#include "engine/base/Random.h"

#include <string>

/// Changes of an input that keep its format, so that they reach the code behind the parser. An input that
/// lacks the format is changed as plain bytes.
namespace underbunk::Mutations {

std::string OfBytes(std::string bytes, RandomStream& random);
std::string OfJson(std::string text, RandomStream& random);
/// The changed entry gets a checksum that fits.
std::string OfJournal(std::string bytes, RandomStream& random);

} // namespace underbunk::Mutations
