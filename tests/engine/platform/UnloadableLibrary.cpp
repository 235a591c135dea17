// SPDX-License-Identifier: GPL-3.0-or-later
// A library the platform tests open and close themselves, to see whether it is unloaded.
extern "C" int ll_unloadable_library_answer() {
    return 42;
}
