#pragma once

#include <QStringList>

#include <array>

class controller_configuration_class;

// The descriptions of a configuration by what each one describes: each group's texts,
// indexed as the configuration indexes them (events by code). Compared item by item, one
// description missing is that description lost, not every later one changed
// (description_fields names them).
struct description_texts {
    enum group { Scenes, Masks, Programs, States, Inputs, RcuKeys, Events, GroupCount };
    std::array<QStringList, GroupCount> texts;

    static description_texts of(const controller_configuration_class &c);
    bool operator==(const description_texts &o) const { return texts == o.texts; }
};
