// SPDX-License-Identifier: GPL-3.0-or-later
// Waits until the X server has carried out every request this program sent it, so that what
// the program painted is on screen. Does nothing on other platforms.
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <dlfcn.h>

namespace xsync {

inline void roundTrip()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    // libxcb is already loaded by the platform plugin; borrow it rather than link against it.
    struct Cookie
    {
        unsigned int sequence;
    };
    using Request = Cookie (*)(void*);
    using Reply = void* (*)(void*, Cookie, void**);
    static void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    static auto request =
        xcb ? reinterpret_cast<Request>(dlsym(xcb, "xcb_get_input_focus")) : nullptr;
    static auto reply =
        xcb ? reinterpret_cast<Reply>(dlsym(xcb, "xcb_get_input_focus_reply")) : nullptr;
    if (!request || !reply)
        return;
    std::free(reply(x11->connection(), request(x11->connection()), nullptr));
}

}  // namespace xsync
