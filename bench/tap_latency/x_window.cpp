/*
 * Finds a process's window by polling the X server, then clicks in it and copies its pixels out
 * through a shared memory segment. find() does the whole setup; the display connection, image and
 * segment live in Impl, which the XWindow owns and its destructor releases. The image and the
 * pixel buffer keep the size the window had when it was found, and grab() reuses both.
 */
#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace bench {

struct XWindow::Impl {
    Display* display = nullptr;
    Window window = 0;
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
};

namespace {

// Xlib hands back a 32-bit property as an array of longs, so the value is read as an unsigned long
// even where that is 64 bits wide.
bool ownedBy(Display* d, Window w, pid_t pid) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return false;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool match = false;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1)
        match = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data) XFree(data);
    return match;
}

Window windowOf(Display* d, pid_t pid) {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (ownedBy(d, children[i], pid) && XGetWindowAttributes(d, children[i], &a) &&
            a.map_state == IsViewable)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

XWindow* XWindow::find(pid_t pid, int timeoutMs) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Window w = 0;
    // Looks at least once, even with a timeout of 0, then about every 50 ms.
    while (!(w = windowOf(d, pid)) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    XWindowAttributes a;
    if (!w || !XShmQueryExtension(d) || !XGetWindowAttributes(d, w, &a)) {
        XCloseDisplay(d);
        return nullptr;
    }
    auto* impl = new Impl{d, w};
    impl->image =
        XShmCreateImage(d, a.visual, a.depth, ZPixmap, nullptr, &impl->shm, a.width, a.height);
    // The segment can be sized only now, as bytes_per_line is known once the image exists.
    impl->shm.shmid =
        shmget(IPC_PRIVATE, impl->image->bytes_per_line * impl->image->height, IPC_CREAT | 0600);
    impl->shm.shmaddr = impl->image->data = static_cast<char*>(shmat(impl->shm.shmid, nullptr, 0));
    impl->shm.readOnly = False;
    XShmAttach(d, &impl->shm);
    // Waits until the server has handled the attach, so that the segment is not marked for removal
    // before both sides hold it.
    XSync(d, False);
    // Freed once both sides let go.
    shmctl(impl->shm.shmid, IPC_RMID, nullptr);
    return new XWindow(impl, a.width, a.height);
}

XWindow::XWindow(Impl* impl, int width, int height)
    : impl_(impl),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height) {}

XWindow::~XWindow() {
    XShmDetach(impl_->display, &impl_->shm);
    XDestroyImage(impl_->image);
    shmdt(impl_->shm.shmaddr);
    XCloseDisplay(impl_->display);
    delete impl_;
}

void XWindow::click(int x, int y) {
    Display* d = impl_->display;
    int sx = 0, sy = 0;
    Window child;
    // XTest moves the pointer in root coordinates, so the window's point is translated first.
    XTranslateCoordinates(d, impl_->window, DefaultRootWindow(d), x, y, &sx, &sy, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), sx, sy, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

// The returned buffer is overwritten by the next call: a caller that compares two grabs has to
// copy the first.
const std::vector<std::uint32_t>& XWindow::grab() {
    XShmGetImage(impl_->display, impl_->window, impl_->image, 0, 0, AllPlanes);
    // Copied row by row, since bytes_per_line may be larger than width * 4; the copy takes 32 bits
    // per pixel for granted.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&pixels_[static_cast<std::size_t>(y) * width_],
                    impl_->image->data + static_cast<std::size_t>(y) * impl_->image->bytes_per_line,
                    static_cast<std::size_t>(width_) * 4);
    return pixels_;
}

}  // namespace bench
