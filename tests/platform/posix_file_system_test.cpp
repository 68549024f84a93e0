/*
 * Checks which write fault each errno value becomes, using a table of zero and seven errors.
 */
#include "engine/platform/posix_file_system.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace engine::platform {
namespace {

TEST(PosixFileSystem, ErrorNumbersAreNamedForThePlayer) {
  struct Case {
    int error;
    WriteFault fault;
  };
  // A full disk, a used-up quota and a file over the size limit share one fault.
  for (Case c : {Case{0, WriteFault::none}, Case{ENOSPC, WriteFault::noSpace},
                 Case{EDQUOT, WriteFault::noSpace}, Case{EFBIG, WriteFault::noSpace},
                 Case{EROFS, WriteFault::notAllowed}, Case{EACCES, WriteFault::notAllowed},
                 Case{EPERM, WriteFault::notAllowed}, Case{EIO, WriteFault::other}})
    EXPECT_EQ(writeFaultOf(c.error), c.fault) << c.error;
}

}  // namespace
}  // namespace engine::platform
