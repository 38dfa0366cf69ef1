/*
 * Gives DesktopDevice seven empty, absolute, escaping or otherwise malformed paths and expects
 * each to be refused; the 7 counted in the log has to match the length of the list.
 */
#include "platform/desktop/DesktopDevice.h"

#include "support/EngineTest.h"

namespace underbunk {
namespace {

using DesktopDeviceTest = EngineTest;

TEST_F(DesktopDeviceTest, OpensNoPageFromOutsideTheContentFolder) {
    DesktopDevice device("/nowhere/content");
    for (const char* path : {"", "/etc/passwd", "../saves/save.dat", "pages/../../x.html", "javascript:alert(1)",
                             "pages\\privacy.html", "pages/privacy.html?x=1"}) {
        EXPECT_FALSE(device.OpenShippedPage(path)) << path;
    }
    EXPECT_EQ(log.Count("Not a page of the game"), 7);
}

} // namespace
} // namespace underbunk
