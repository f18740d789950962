/*
 * Builds the maker's site addresses and opens them through the Runtime. A page address is the
 * script address plus a "?page=" query. Each named opener passes a fixed key through OpenSitePage
 * and OpenAddress, so every launch from here reaches Runtime::openAddress.
 */
#include "outreach/modhelp.h"

#include "ui/buildfacts.h"
#include "ui/runtime.h"

namespace modHelp {

QString siteScriptAddress()
{
    return QStringLiteral("http://") + QLatin1String(BuildFacts::SiteHost)
        + QStringLiteral("/gemscry/ssd.php");
}

// pageKey is appended without any encoding, which works because the fixed keys below use only
// letters and hyphens.
QString pageAddress(const QString &pageKey)
{
    return siteScriptAddress() + QStringLiteral("?page=") + pageKey;
}

void OpenAddress(Runtime &runtime, const QString &address)
{
    runtime.openAddress(address);
}

void OpenSitePage(Runtime &runtime, const QString &pageKey)
{
    OpenAddress(runtime, pageAddress(pageKey));
}

void OpenSoftwaresPage(Runtime &runtime) { OpenSitePage(runtime, QStringLiteral("velmorasoftwares")); }
void OpenDonatePage(Runtime &runtime) { OpenSitePage(runtime, QStringLiteral("donate")); }
void OpenHelpPage(Runtime &runtime) { OpenSitePage(runtime, QStringLiteral("help-web-page")); }
void OpenFullBrandPage(Runtime &runtime) { OpenSitePage(runtime, QStringLiteral("fully-branded")); }
void OpenCoBrandPage(Runtime &runtime) { OpenSitePage(runtime, QStringLiteral("co-brand")); }
void OpenHomePage(Runtime &runtime) { OpenSitePage(runtime, QStringLiteral("home-page")); }
void OpenDownloadPage(Runtime &runtime) { OpenSitePage(runtime, QStringLiteral("download-web-page")); }

} // namespace modHelp
