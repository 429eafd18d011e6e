#pragma once

#include <QWidget>

struct Station;

class TfmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfmMain(Station &station, QWidget *parent = nullptr);

private:
    Station &m_station;
};
