#pragma once

#include "tests/support/walk_configuration.h"

#include <QObject>
#include <QStringList>

#include <memory>

class window_walk;
struct main_window_fixture;

// The test of a walk through some pages of the window: one window, opened on the walk
// configuration, for all its rows. `untouched` walks each page without typing, `typed` each
// page by each way out; every failure line names the page, place, editor and way out.
// A test of an area derives from it and names its pages, and where the configuration's
// single fields stand: a page that shows them is walked on each end in one test or another.
class walk_test : public QObject
{
    Q_OBJECT

public:
    explicit walk_test(const QStringList &pages, single_fields singles = single_fields::Lowest);
    ~walk_test() override;

protected:
    // What a test needs before its first walk, in the window the walk has opened; none by
    // default.
    virtual void prepare() {}

    std::unique_ptr<main_window_fixture> f;
    std::unique_ptr<window_walk> walk;

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void openedAsWritten();
    void untouched_data();
    void untouched();
    void typed_data();
    void typed();

private:
    const QStringList pages;
    const single_fields singles;
};
