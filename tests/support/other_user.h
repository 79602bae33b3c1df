#pragma once

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <optional>

namespace el {

// Another user to give files away to, as the tests of files prepared by
// someone else do: nobody, and only for tests run as root.
struct OtherUser {
  uid_t uid = 0;
  gid_t gid = 0;
};

// nobody's user and group; none unless the tests run as root and the
// system has nobody (the test is then skipped).
inline std::optional<OtherUser> NobodyForRoot() {
  const passwd* user = ::getpwnam("nobody");
  if (::geteuid() != 0 || user == nullptr) return std::nullopt;
  return OtherUser{user->pw_uid, user->pw_gid};
}

}  // namespace el
