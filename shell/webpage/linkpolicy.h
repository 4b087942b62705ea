#pragma once
// Where the web page window lets a page take it: to http and https addresses,
// shown in the window itself, and nowhere else. No other scheme (mail,
// telephone, file transfer, a shop's own scheme, local files, the engine's
// internal pages) is opened, in the window or by the desktop, whether the
// student clicks it, a script clicks it or a server redirects to it.
#include <QString>
#include <QUrl>

namespace tavimo {

enum class LinkAction {
    Follow,  // load it in the window
    Refuse,  // do nothing
};

inline bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

// `mainFrame`: the page itself rather than a frame in it.
inline LinkAction linkAction(const QUrl& url, bool mainFrame) {
    if (isWebAddress(url)) return LinkAction::Follow;
    // Frames inside a page start out empty or with text of the page's own.
    if (!mainFrame && (url == QUrl(QStringLiteral("about:blank")) || url == QUrl(QStringLiteral("about:srcdoc"))))
        return LinkAction::Follow;
    return LinkAction::Refuse;
}

}  // namespace tavimo
