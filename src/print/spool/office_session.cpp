#include "print/spool/office_session.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XNameReplace.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XFrames.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XFlushable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <QUrl>
#include <mutex>

namespace css = com::sun::star;
using css::uno::Reference;
using rtl::OUString;

namespace print {

namespace {

OUString toOU(const QString &s)
{
    return OUString(reinterpret_cast<const sal_Unicode *>(s.utf16()), sal_Int32(s.size()));
}

QString fromOU(const OUString &s)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(s.getStr()), s.getLength());
}

// The client side of UNO, started once per process and kept: tearing it down while the bridge
// threads may still run is not safe.
Reference<css::uno::XComponentContext> localContext(QString &error)
{
    static std::once_flag once;
    static Reference<css::uno::XComponentContext> *context = nullptr;
    static QString failure;
    std::call_once(once, [] {
        try {
            rtl::Bootstrap::set(OUString("URE_BOOTSTRAP"),
                                toOU(QStringLiteral("vnd.sun.star.pathname:" SCHEDE_OFFICE_PROGRAM_DIR "/fundamentalrc")));
            context = new Reference<css::uno::XComponentContext>(cppu::defaultBootstrap_InitialComponentContext());
        } catch (const css::uno::Exception &e) {
            failure = fromOU(e.Message);
        }
    });
    if (!context)
        error = failure;
    return context ? *context : Reference<css::uno::XComponentContext>();
}

// A one-property argument list.
css::uno::Sequence<css::beans::PropertyValue> property(const char *name, const css::uno::Any &value)
{
    css::uno::Sequence<css::beans::PropertyValue> list(1);
    list.getArray()[0].Name = OUString::createFromAscii(name);
    list.getArray()[0].Value = value;
    return list;
}

// An office whose profile has not recorded the office's version takes itself for just updated and
// runs its graphics self-tests at every start: seconds of work before it answers. Only the office's
// own windows record the version, and ours never shows one, so we record it, once per profile.
void recordVersion(const Reference<css::uno::XComponentContext> &remote)
{
    try {
        const Reference<css::lang::XMultiServiceFactory> provider = css::configuration::theDefaultProvider::get(remote);
        css::uno::Sequence<css::uno::Any> node(1);
        node.getArray()[0] <<= css::beans::NamedValue(OUString("nodepath"),
                                                      css::uno::Any(OUString("/org.openoffice.Setup/Product")));
        const Reference<css::container::XNameReplace> product(
            provider->createInstanceWithArguments(OUString("com.sun.star.configuration.ConfigurationUpdateAccess"), node),
            css::uno::UNO_QUERY_THROW);
        OUString version;
        OUString recorded;
        product->getByName(OUString("ooSetupVersion")) >>= version;
        product->getByName(OUString("ooSetupLastVersion")) >>= recorded;
        if (version.isEmpty() || recorded == version)
            return;
        product->replaceByName(OUString("ooSetupLastVersion"), css::uno::Any(version));
        Reference<css::util::XChangesBatch>(product, css::uno::UNO_QUERY_THROW)->commitChanges();
        // Written now: the office is ended, not closed, when the program ends.
        Reference<css::util::XFlushable>(provider, css::uno::UNO_QUERY_THROW)->flush();
    } catch (const css::uno::Exception &) {
        // The office still converts; only its next start is slower.
    }
}

} // namespace

struct OfficeSession::Uno {
    Reference<css::frame::XDesktop2> desktop;
};

OfficeSession::OfficeSession() : m_uno(std::make_unique<Uno>()) {}

OfficeSession::~OfficeSession() = default;

OfficeSession::Connect OfficeSession::connect(const QString &pipeName, QString &error)
{
    const Reference<css::uno::XComponentContext> local = localContext(error);
    if (!local.is())
        return Connect::Impossible;
    try {
        const Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(local);
        const Reference<css::uno::XComponentContext> remote(
            resolver->resolve(toOU(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipeName))),
            css::uno::UNO_QUERY_THROW);
        m_uno->desktop = css::frame::Desktop::create(remote);
        recordVersion(remote);
        return Connect::Connected;
    } catch (const css::connection::NoConnectException &) {
        return Connect::NotYet;
    } catch (const css::uno::Exception &e) {
        // Also while the office is still setting up: the caller's time limit decides.
        error = fromOU(e.Message);
        return Connect::NotYet;
    }
}

bool OfficeSession::answers() const
{
    if (!m_uno->desktop.is())
        return false;
    try {
        m_uno->desktop->getFrames()->getCount();
        return true;
    } catch (const css::uno::RuntimeException &) {
        return false;
    }
}

OfficeSession::Outcome OfficeSession::convert(const QString &document, const QString &pdf, QString &error)
{
    const Outcome outcome = convertOnce(document, pdf, error);
    return outcome == Outcome::NotLoaded && !answers() ? Outcome::OfficeLost : outcome;
}

void OfficeSession::terminate()
{
    if (!m_uno->desktop.is())
        return;
    try {
        m_uno->desktop->terminate();
    } catch (const css::uno::RuntimeException &) {
        // Gone while it answered: what was asked.
    }
}

OfficeSession::Outcome OfficeSession::convertOnce(const QString &document, const QString &pdf, QString &error)
{
    if (!m_uno->desktop.is()) {
        error = QStringLiteral("LibreOffice non è collegato");
        return Outcome::OfficeLost;
    }
    Reference<css::lang::XComponent> component;
    try {
        const css::uno::Sequence<css::beans::PropertyValue> load = property("Hidden", css::uno::Any(true));
        component = m_uno->desktop->loadComponentFromURL(toOU(QUrl::fromLocalFile(document).toString()),
                                                         OUString("_blank"), 0, load);
    } catch (const css::lang::DisposedException &e) {
        error = fromOU(e.Message);
        return Outcome::OfficeLost;
    } catch (const css::uno::RuntimeException &e) {
        error = fromOU(e.Message);
        return Outcome::OfficeLost;
    } catch (const css::uno::Exception &e) {
        // IllegalArgumentException, IOException: the office could not read this document.
        error = fromOU(e.Message);
        return Outcome::NotLoaded;
    }
    if (!component.is()) {
        error.clear();
        return Outcome::NotLoaded;
    }
    Outcome outcome = Outcome::Converted;
    try {
        const Reference<css::frame::XStorable> storable(component, css::uno::UNO_QUERY_THROW);
        // Bookmarks named in the PDF tell where each part of a joined document begins.
        css::uno::Sequence<css::beans::PropertyValue> store(2);
        store.getArray()[0] = property("FilterName", css::uno::Any(OUString("writer_pdf_Export")))[0];
        store.getArray()[1] =
            property("FilterData", css::uno::Any(property("ExportBookmarksToPDFDestination", css::uno::Any(true))))[0];
        storable->storeToURL(toOU(QUrl::fromLocalFile(pdf).toString()), store);
    } catch (const css::uno::RuntimeException &e) {
        error = fromOU(e.Message);
        return Outcome::OfficeLost;
    } catch (const css::uno::Exception &e) {
        error = fromOU(e.Message);
        outcome = Outcome::NotLoaded;
    }
    try {
        const Reference<css::util::XCloseable> closeable(component, css::uno::UNO_QUERY);
        if (closeable.is())
            closeable->close(true);
        else
            component->dispose();
    } catch (const css::util::CloseVetoException &) {
        // The office keeps it until it is done with it and closes it then (we passed ownership).
    } catch (const css::uno::RuntimeException &e) {
        error = fromOU(e.Message);
        return Outcome::OfficeLost;
    }
    return outcome;
}

void OfficeSession::drop()
{
    m_uno->desktop.clear();
}

} // namespace print
