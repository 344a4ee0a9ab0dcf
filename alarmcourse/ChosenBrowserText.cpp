// The lab built without a web engine shows its documents in the text browser.
#include "alarmcourse/DocumentBrowser.h"

std::unique_ptr<TDocumentBrowser> CreateDocumentBrowser() {
    return CreateTextBrowser();
}

void PrepareDocumentBrowser() {}
