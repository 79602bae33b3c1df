#include "console/file_descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/result.h"

namespace el {
namespace {

bool IsOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

int OpenNull() {
  return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

TEST(FileDescriptor, ClosesWhatItHoldsOnceWhereverItWasMoved) {
  const int fd = OpenNull();
  ASSERT_GE(fd, 0);
  {
    FileDescriptor first(fd);
    FileDescriptor second(std::move(first));
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(second.get(), fd);
    FileDescriptor third;
    third = std::move(second);
    EXPECT_TRUE(IsOpen(fd));
  }
  EXPECT_FALSE(IsOpen(fd));

  // Taking another one closes the one held before; released, it is the
  // new owner's.
  FileDescriptor held(OpenNull());
  const int old = held.get();
  held = FileDescriptor(OpenNull());
  EXPECT_FALSE(IsOpen(old));
  const int released = held.release();
  EXPECT_FALSE(held.isOpen());
  EXPECT_TRUE(IsOpen(released));
  ::close(released);
}

TEST(FileDescriptor, AnEarlyCloseKeepsTheReasonBeingReported) {
  FileDescriptor fd(OpenNull());
  errno = ENOSPC;
  fd.reset();
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_FALSE(fd.isOpen());
  EXPECT_EQ(fd.closeChecked(), 0);  // nothing left to close
  FileDescriptor notOne(1 << 20);
  EXPECT_EQ(notOne.closeChecked(), EBADF);
}

TEST(Result, CarriesItsValueOrWhyItFailedAndEachProblemOnce) {
  Result<int> done(4);
  ASSERT_TRUE(done);
  EXPECT_EQ(*done, 4);
  done.note("mended");
  done.note("mended");
  done.note("mended again");
  EXPECT_TRUE(done);
  EXPECT_EQ(done.problems(), (Problems{"mended", "mended again"}));

  const Result<int> failed = Failure{"adjdef: Permission denied"};
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.problem(), "adjdef: Permission denied");
  const Result<> passedOn = failed.failure();
  EXPECT_FALSE(passedOn);
  EXPECT_EQ(passedOn.problems(), failed.problems());
  EXPECT_TRUE(Result<>());
}

}  // namespace
}  // namespace el
