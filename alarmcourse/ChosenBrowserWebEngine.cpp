// The lab built with Qt WebEngine shows its documents in it.
#include "alarmcourse/DocumentBrowser.h"

std::unique_ptr<TDocumentBrowser> CreateDocumentBrowser() {
    return CreateWebEngineBrowser();
}

void PrepareDocumentBrowser() {
    PrepareWebEngineEnvironment();
}
