// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded libraries: a leak-checked run keeps every library mapped until exit.
#include "platform/LoadedLibraries.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using engine::LoadedLibraries;

namespace {

bool Mapped(const char* path) {
    void* handle = dlopen(path, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Closing the X display unloaded Mesa's GL driver before the leak check at exit, which then reported what
// the driver still held as leaked from an unknown module, past every suppression by library name.
TEST(LoadedLibraries, ALibraryKeptUntilExitStaysMappedAfterItsLastClose) {
    const char* path = LL_UNLOADABLE_LIBRARY;
    ASSERT_FALSE(Mapped(path));

    // Without being kept, the last close unloads it: what the test below tells apart.
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    ASSERT_EQ(dlclose(handle), 0);
    EXPECT_FALSE(Mapped(path));

    handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using Answer = int (*)();
    const auto answer = reinterpret_cast<Answer>(dlsym(handle, "ll_unloadable_library_answer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_GE(LoadedLibraries::KeepUntilExit(), 1);
    ASSERT_EQ(dlclose(handle), 0);
    EXPECT_TRUE(Mapped(path));
    EXPECT_EQ(answer(), 42);
}

} // namespace
