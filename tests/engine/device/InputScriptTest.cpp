#include <gtest/gtest.h>

#include <string>

#include "engine/device/InputScript.h"

namespace engine {
namespace {

// Editors that save UTF-8 with a byte-order mark put it before the first line's time.
TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& first : {std::string("0.5 tap 10 20"), std::string("# a comment"), std::string("")}) {
        SCOPED_TRACE(first);
        const InputScript script = InputScript::Parse(bom + first + "\n1.0 call tutorial 0\n", "script.txt");
        ASSERT_FALSE(script.Commands().empty());
        EXPECT_EQ(script.Commands().back().name, "tutorial");
    }
    // Only at the very start: inside a line it is still a mistake, named by its line.
    try {
        InputScript::Parse("0.5 tap 10 20\n" + bom + "1.0 release\n", "script.txt");
        ADD_FAILURE() << "a mark inside the script is taken";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("script.txt:2"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
