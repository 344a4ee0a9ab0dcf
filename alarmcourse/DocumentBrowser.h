#pragma once
// The document page's browser, behind an interface so that the window can be
// driven without a web engine: Navigate hands over the address of a local
// page and returns at once; the browser loads and shows it by itself.

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QWidget;

class TDocumentBrowser {
public:
    virtual ~TDocumentBrowser() = default;

    // The widget that shows the pages; it lives as long as the browser.
    virtual QWidget* Widget() = 0;

    // Starts loading url. A page that cannot be found is the browser's own
    // business (it shows its error page); the result is the reason when the
    // navigate call itself fails.
    virtual std::optional<QString> Navigate(const QUrl& url) = 0;

    // Called once the first page of the window is on screen: the moment to
    // start the costly parts of the browser.
    virtual void Start() {}
};

// The browser of the program, chosen when the project is configured
// (COURSE_WEB_ENGINE): Qt WebEngine where it is built, else the text browser.
std::unique_ptr<TDocumentBrowser> CreateDocumentBrowser();
// Called before the application object is created: what the chosen browser
// needs of the process (nothing for the text browser).
void PrepareDocumentBrowser();

// Qt WebEngine. The web view is created by Start (or by the first visit to the
// page), so that the engine's start-up does not hold up the first paint of the
// window; an address given before that is loaded as soon as the view exists.
// Built only with the web engine.
std::unique_ptr<TDocumentBrowser> CreateWebEngineBrowser();

// Sets up the web engine's process before the application object is created:
// the pages told to the accessibility bus (for screen readers), software
// rendering where the machine has no GPU, and the sandbox switched
// off when (and only when) the program runs as root, which Chromium requires.
// Quick also leaves out what the engine needs only with its sandbox and, without a
// GPU, shows the pages through Qt Quick's software renderer; Plain sets only what is
// required (a bare program's start, which the benchmarks compare with).
enum class TWebEngineStart { Plain, Quick };
void PrepareWebEngineEnvironment(TWebEngineStart start = TWebEngineStart::Quick);

// Qt Widgets' text browser, built everywhere: the pages in the rich text of Qt
// (the documents' HTML5 elements mapped onto it), links between the documents
// followed inside the view, a Russian page in place of a missing document, and
// the pictures at twice the size on screens of twice the resolution.
std::unique_ptr<TDocumentBrowser> CreateTextBrowser();
