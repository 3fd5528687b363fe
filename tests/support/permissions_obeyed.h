// SPDX-License-Identifier: MIT
// Lets a test that runs as root see a read-only folder as every other user does.
#pragma once

#include <gtest/gtest.h>
#include <sys/capability.h>

namespace rollwick::testing {

/// While it lives, the calling thread obeys file permissions even as root: root's override of
/// them, the capability CAP_DAC_OVERRIDE, is taken out of the thread's effective set and put
/// back afterwards. For any other user it changes nothing.
class PermissionsObeyed {
  public:
    PermissionsObeyed() { setOverride(CAP_CLEAR); }
    ~PermissionsObeyed() { setOverride(CAP_SET); }
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

  private:
    static void setOverride(cap_flag_value_t value) {
        cap_t caps = cap_get_proc();
        ASSERT_NE(caps, nullptr);
        cap_flag_value_t permitted = CAP_CLEAR;
        cap_get_flag(caps, CAP_DAC_OVERRIDE, CAP_PERMITTED, &permitted);
        if (permitted == CAP_SET) {
            const cap_value_t override[] = {CAP_DAC_OVERRIDE};
            cap_set_flag(caps, CAP_EFFECTIVE, 1, override, value);
            EXPECT_EQ(cap_set_proc(caps), 0) << "cannot change the effective capabilities";
        }
        cap_free(caps);
    }
};

}  // namespace rollwick::testing
