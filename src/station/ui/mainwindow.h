#pragma once

#include <QWidget>

struct Station;
class IPacketSender;

class TfmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfmMain(Station &station, QWidget *parent = nullptr);

    // The device link every command of this window goes out through.
    void setLink(IPacketSender &link) { m_link = &link; }

private:
    Station &m_station;
    IPacketSender *m_link = nullptr;
};
