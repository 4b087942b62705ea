#pragma once
// The wires of a drawn circuit as nets, and the gate symbols standing between
// them. Two straight lines are on one net where an end of one lies on the
// other; a crossing joins nothing. Gate symbols join nothing either: a net
// test alone passes with a gate left out, so a gate is looked for as drawn.
#include "platform/colour.h"
#include "platform/picturebox.h"
#include "tests/common/testsupport.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace sequentialtest {

// A page point as the picture holds it: x moved by the page's offset, y
// stretched by its scale.
inline QPointF drawnPoint(double x, double y, double xOffset, double yScale) {
    return {x + xOffset, y * yScale};
}

// Whether p lies on the straight (horizontal or vertical) line l, within
// `slack` units.
inline bool onStraightLine(QPointF p, const QLineF& l, double slack = 0.6) {
    const bool straight = std::abs(l.dx()) < 0.5 || std::abs(l.dy()) < 0.5;
    return straight && QRectF(l.p1(), l.p2()).normalized().adjusted(-slack, -slack, slack, slack).contains(p);
}

class WireNets {
public:
    // The straight lines drawn in the given colour codes.
    WireNets(const platform::PictureBox& box, std::initializer_list<int> colourCodes) {
        for (const platform::DrawItem* l : testing_support::itemsOf(box, platform::DrawItem::Kind::Line))
            for (int code : colourCodes)
                if (l->colour == platform::qbColor(code)) m_wires.emplace_back(l->p1, l->p2);
        m_net.resize(m_wires.size());
        for (size_t i = 0; i < m_net.size(); ++i) m_net[i] = i;
        for (size_t i = 0; i < m_wires.size(); ++i)
            for (size_t j = 0; j < m_wires.size(); ++j)
                if (onStraightLine(m_wires[i].p1(), m_wires[j]) || onStraightLine(m_wires[i].p2(), m_wires[j]))
                    m_net[root(i)] = root(j);
    }
    bool empty() const { return m_wires.empty(); }
    // The net through the drawn point p, or -1 where no wire passes.
    long at(QPointF p) const {
        for (size_t i = 0; i < m_wires.size(); ++i)
            if (onStraightLine(p, m_wires[i])) return static_cast<long>(root(i));
        return -1;
    }

private:
    size_t root(size_t i) const {
        while (m_net[i] != i) i = m_net[i];
        return i;
    }
    std::vector<QLineF> m_wires;
    std::vector<size_t> m_net;
};

// The filled body of a gate symbol of colour code `colour` and radius
// `radius` whose centre lies within `slack` of the drawn point `near`; none
// where no such body is drawn.
inline const platform::DrawItem* gateBody(const platform::PictureBox& box, int colour, double radius, QPointF near,
                                          double slack) {
    for (const platform::DrawItem* p : testing_support::itemsOf(box, platform::DrawItem::Kind::Pie))
        if (p->filled && p->colour == platform::qbColor(colour) && std::abs(p->radius - radius) < 0.5 &&
            QLineF(p->p1, near).length() <= slack)
            return p;
    return nullptr;
}

// A small filled circle of colour code `colour` within `slack` of `near`: an
// inverting bubble.
inline const platform::DrawItem* bubbleNear(const platform::PictureBox& box, int colour, QPointF near, double slack) {
    for (const platform::DrawItem* c : testing_support::itemsOf(box, platform::DrawItem::Kind::Circle))
        if (c->filled && c->colour == platform::qbColor(colour) && c->radius < 6 && QLineF(c->p1, near).length() <= slack)
            return c;
    return nullptr;
}

// A black horizontal lead at height y running from x `from` to x `to` (in
// either direction), within a unit.
inline bool leadBetween(const platform::PictureBox& box, double y, double from, double to) {
    for (const platform::DrawItem* l : testing_support::itemsOf(box, platform::DrawItem::Kind::Line)) {
        if (l->colour != platform::qbColor(0) || std::abs(l->p1.y() - y) > 1 || std::abs(l->p2.y() - y) > 1) continue;
        const double left = std::min(l->p1.x(), l->p2.x()), right = std::max(l->p1.x(), l->p2.x());
        if (left <= std::min(from, to) + 1 && right >= std::max(from, to) - 1) return true;
    }
    return false;
}

}  // namespace sequentialtest
