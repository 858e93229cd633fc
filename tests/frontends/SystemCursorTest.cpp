#include <gtest/gtest.h>

#include <SDL.h>

#include "frontends/window/SystemCursor.h"

namespace {

// The state asked for before SDL video is up comes into force with the window; after that each
// call reaches the system cursor at once.
TEST(SystemCursor, FollowsTheGameOnceVideoIsUp) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video was started by an earlier test of this run";
    frontends::SystemCursor cursor;
    cursor.hide();
    EXPECT_FALSE(cursor.visible());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    cursor.apply();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    cursor.show();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    cursor.hide();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    cursor.show();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
