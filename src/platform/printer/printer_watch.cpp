#include "platform/printer/printer_watch.h"

#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace printer {

namespace {

std::atomic<int> Threads{0};

} // namespace

int PrinterWatch::threads()
{
    return Threads.load();
}

// What the watch's thread and the watch share: the thread may outlive the watch for as long as a
// look-up of the printer's name takes, which nothing can cut short, and then hands nothing.
struct PrinterWatch::Shared {
    std::unique_ptr<PrintSystem> cups;
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    bool abandoned = false;
};

PrinterWatch::PrinterWatch(std::unique_ptr<PrintSystem> cups, int waitMs, Found found)
    : m_shared(std::make_shared<Shared>()), m_found(std::move(found))
{
    m_shared->cups = std::move(cups);
    ++Threads;
    std::thread([shared = m_shared, waitMs, receiver = &m_receiver, this]() mutable {
        const QString words = shared->cups->watch(waitMs);
        {
            const std::lock_guard<std::mutex> hold(shared->lock);
            shared->done = true;
            shared->ended.notify_all();
            // Posted while the watch lives: a watch destroyed before the event is handled drops it
            // with its receiver.
            if (!shared->abandoned)
                QMetaObject::invokeMethod(
                    receiver,
                    [this, words] {
                        if (!words.isEmpty())
                            m_found(words);
                        m_over = true;
                    },
                    Qt::QueuedConnection);
        }
        // Counted until it no longer holds the print system, which the last one here closes.
        shared.reset();
        --Threads;
    }).detach();
}

PrinterWatch::~PrinterWatch()
{
    std::unique_lock<std::mutex> hold(m_shared->lock);
    m_shared->abandoned = true;
    m_shared->cups->stop();
    m_shared->ended.wait_for(hold, std::chrono::milliseconds(300), [this] { return m_shared->done; });
}

} // namespace printer
