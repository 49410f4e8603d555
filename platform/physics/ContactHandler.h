#pragma once

#include "platform/core/Type.h"
#include "platform/physics/Collision.h"

namespace platform {

class Collider;

// A component that hears the contacts of the colliders on its object, and of every collider of the
// rigid body on its object. After each fixed step the physics reports, per pair of colliders, one
// enter when they begin to touch and one exit when they part: the exits of the step first, then the
// enters, each in the order the pairs were made, then (while a ContactStayListener lives) one stay
// for every pair that was touching already. Pairs that are ignored report nothing; a collider
// that leaves the physics (disabled, its object deactivated or destroyed) ends its contacts with no
// exit, and one that joins again reports what it touches at the next step; one that gains or loses
// a body stays in the physics and keeps its contacts. Each call goes to the handlers as they stand
// when it begins: one destroyed by an earlier handler is not called, one added meanwhile hears from
// the next call on, and once a handler has taken either collider out the pair's report ends there. A
// collider taken out during the report hears nothing more of it even when it is back at once, and
// meets what it touches afresh at the next step.
// Staying pairs are reported only while some component wants them: such a component also derives
// from ContactStayListener, so levels without one pay nothing for stays.
class ContactStayListener {
  public:
    ContactStayListener() { ++Live(); }
    ContactStayListener(const ContactStayListener&) { ++Live(); }
    ContactStayListener& operator=(const ContactStayListener&) = default;
    ~ContactStayListener() { --Live(); }
    static bool Any() { return Live() > 0; }

  private:
    static int& Live() {
        static int live = 0;
        return live;
    }
};

class IContactHandler {
  public:
    PLATFORM_INTERFACE(IContactHandler);
    virtual ~IContactHandler() = default;
    // A trigger pair: `other` is the collider on the far side.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    // Every physics step while the pair stays in touch, after the step's enters.
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    // A solid pair, as seen from this side (the other collider, its body, the contacts and the
    // relative velocity).
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
};

}  // namespace platform
