#include "safety/support/Corpus.h"
#include "safety/fuzz/FuzzTargets.h"

#include <gmock/gmock.h>

namespace underbunk {
namespace {

/// The fuzzers' seeds, and every input that once made one of them fail.
class FuzzCorpus : public testing::TestWithParam<FuzzTargets::Target> {};

TEST_P(FuzzCorpus, DoesNoHarm) {
    const std::vector<std::string> names = Corpus::NamesIn(GetParam().name);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_NO_THROW(GetParam().run(Corpus::Read(GetParam().name, name))) << name;
}

INSTANTIATE_TEST_SUITE_P(Safety, FuzzCorpus, testing::ValuesIn(FuzzTargets::All),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace

namespace FuzzTargets {
void PrintTo(const Target& target, std::ostream* stream) { *stream << target.name; }
} // namespace FuzzTargets

} // namespace underbunk
