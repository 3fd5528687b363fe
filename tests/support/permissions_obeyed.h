// SPDX-License-Identifier: MIT
// Lets a test that runs as root see a read-only folder as every other user does.
#pragma once

#include <gtest/gtest.h>
#include <sys/capability.h>

namespace rollwick::testing {

/// While it lives, the calling thread obeys file permissions even as root: root's overrides of
/// them, the capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH (which reads any file), are
/// taken out of the thread's effective set and put back afterwards. For any other user it
/// changes nothing.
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
        bool changed = false;
        for (const cap_value_t override : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            cap_flag_value_t permitted = CAP_CLEAR;
            cap_get_flag(caps, override, CAP_PERMITTED, &permitted);
            if (permitted == CAP_SET) {
                cap_set_flag(caps, CAP_EFFECTIVE, 1, &override, value);
                changed = true;
            }
        }
        if (changed) {
            EXPECT_EQ(cap_set_proc(caps), 0) << "cannot change the effective capabilities";
        }
        cap_free(caps);
    }
};

}  // namespace rollwick::testing
