#pragma once
// The base of every window. A window class has a default instance that is
// created hidden on first use and counts as loaded until it is unloaded.
// Outer sizes and positions are in twips; child windows live in the main
// window's MDI area.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace platform {

class Form : public QWidget {
    Q_OBJECT
public:
    // FormMDIForm: the main window is closing and every window has agreed
    // to the end of the program (Form_QueryEnd).
    enum UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, FormMDIForm = 4 };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Classic events, overridden by the windows.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    // Return true to keep the window open.
    virtual bool Form_QueryUnload(int /*unloadMode*/) { return false; }
    // The program is about to end: asked of every window while all of them
    // are still open, before any closes. Return true to keep the program
    // running (the student cancelled); a window that asks here is unloaded
    // afterwards with FormMDIForm and need not ask again.
    virtual bool Form_QueryEnd() { return false; }
    virtual void Form_Unload() {}

    // Registers the window as loaded and runs Form_Load (once).
    void load();
    bool isLoaded() const { return m_loaded; }
    // Unloads the window (QueryUnload may refuse); returns true when it unloaded.
    bool unload(int mode = FormCode);

    void show();
    void hide();
    bool isShown() const;
    void setFocusToWindow();  // raise and activate

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // Child of the main window's MDI area (default) or a window of its own.
    bool isMdiChild() const { return m_mdiChild; }
    void setMdiChild(bool on) { m_mdiChild = on; }
    // Fixed-size border: no resizing, and optionally no minimise or maximise box.
    void setFixedBorder(bool fixed) { m_fixedBorder = fixed; applyFlags(); }
    void setMinMaxButtons(bool on) { m_minMax = on; applyFlags(); }

    // Outer geometry in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    // Inner size in pixels.
    int ScaleWidth() const { return width(); }
    int ScaleHeight() const { return height(); }
    // Frame size that the window adds around its inner area, in pixels.
    QSize frameExtra() const;

    QWidget* frame() const;  // the MDI sub-window, or the form itself
    QMdiSubWindow* subWindow() const { return subFrame(); }

    bool isActiveForm() const;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ensureFrame();
    void applyFlags();
    void applyGeometry();
    bool isMaximisedOrMinimised() const;
    // A child window that would appear partly outside the main window's
    // client area is moved inside it (its size is its own).
    void keepInsideMdiArea();

    bool m_loaded = false;
    bool m_unloading = false;
    bool m_mdiChild = true;
    bool m_fixedBorder = false;
    bool m_minMax = true;
    // The frame in the window area, kept as a plain object: a frame part way
    // through its own destruction (this window among its children) is an
    // object still, but no longer a sub-window, and subFrame() is then null.
    QPointer<QObject> m_frameObject;
    QMdiSubWindow* subFrame() const { return qobject_cast<QMdiSubWindow*>(m_frameObject.data()); }
    QRect m_twips{0, 0, 4800, 3600};  // own outer geometry (also while maximised)
    bool m_restorePending = false;     // m_twips changed while maximised or minimised
};

// The MDI area that child windows are shown in (set by the main window).
void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

// The platform's count of loaded windows: every loaded Form, plus other
// top-level windows (the main window) that register themselves.
int loadedFormCount();
void registerLoadedWindow(QObject* window);
void unregisterLoadedWindow(QObject* window);
std::vector<Form*> loadedForms();
// Unloads every loaded Form (tests, shut-down) and deletes them.
void unloadAllForms();
// Runs pending deletions of unloaded windows.
void flushDeletes();

template <class T>
struct DefaultInstance {
    static inline QPointer<T> ptr;
};

// The default instance: created hidden and loaded on first use.
template <class T>
T& instance() {
    auto& p = DefaultInstance<T>::ptr;
    if (!p || !p->isLoaded()) {
        p = new T();
        p->load();
    }
    return *p;
}

// The default instance if it is loaded, without creating it.
template <class T>
T* loadedInstance() {
    auto& p = DefaultInstance<T>::ptr;
    return (p && p->isLoaded()) ? p.data() : nullptr;
}

template <class T>
bool isLoaded() {
    return loadedInstance<T>() != nullptr;
}

template <class T>
void unloadInstance() {
    if (T* f = loadedInstance<T>()) f->unload();
}

}  // namespace platform
