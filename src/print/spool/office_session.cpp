#include "print/spool/office_session.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/XCloseable.hpp>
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
        return Connect::Connected;
    } catch (const css::connection::NoConnectException &) {
        return Connect::NotYet;
    } catch (const css::uno::Exception &e) {
        // Also while the office is still setting up: the caller's time limit decides.
        error = fromOU(e.Message);
        return Connect::NotYet;
    }
}

OfficeSession::Outcome OfficeSession::convert(const QString &document, const QString &pdf, QString &error)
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
        const css::uno::Sequence<css::beans::PropertyValue> store =
            property("FilterName", css::uno::Any(OUString("writer_pdf_Export")));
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
