#pragma once

#include <QString>

class Runtime;

// The one way out to the maker's site. Every page is the script address,
// "?page=" and a fixed key; each Open...Page opens one page and keeps no
// state. Nothing here reports a failed launch: the desktop owns that.
namespace modHelp {

// "http://<host>/gemscry/ssd.php"; the host is chosen when the program is built.
QString siteScriptAddress();
QString pageAddress(const QString &pageKey);

void OpenAddress(Runtime &runtime, const QString &address);
void OpenSitePage(Runtime &runtime, const QString &pageKey);

void OpenSoftwaresPage(Runtime &runtime);
void OpenDonatePage(Runtime &runtime);
void OpenHelpPage(Runtime &runtime);
void OpenFullBrandPage(Runtime &runtime);
void OpenCoBrandPage(Runtime &runtime);
void OpenHomePage(Runtime &runtime);
void OpenDownloadPage(Runtime &runtime);

} // namespace modHelp
