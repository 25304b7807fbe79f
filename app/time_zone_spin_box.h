#pragma once

#include <QSpinBox>

// The time zone of the Settings/Other page: hours from GMT, shown with their sign after a
// prefix that never changes ("GMT +1", "GMT -3", "GMT +0"). The sign belongs to the number,
// so typing over a zone of either sign leaves the prefix and the cursor where they are.
class time_zone_spin_box : public QSpinBox
{
    Q_OBJECT

public:
    explicit time_zone_spin_box(QWidget *parent = nullptr);

protected:
    QString textFromValue(int value) const override;
};
