#include "editors/script/runtime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace script {

namespace {
constexpr std::size_t kStackSlots = std::size_t(kMaxProcedureNames) + 1;
// The native stack a chain of script calls may use before Out of stack space.
constexpr std::uintptr_t kMaxStackBytes = 3u * 1024u * 1024u;
}  // namespace

void Node::fail(int number, const QString& name) const {
    ScriptError e = ScriptError::make(number, name);
    e.locate(line, column);
    throw e;
}

Flow Block::exec(Frame& f) const {
    const std::size_t n = stmts.size();
    std::size_t i = 0;
    for (;;) {
        try {
            for (; i < n; ++i) {
                const Flow flow = stmts[i]->exec(f);
                if (flow != Flow::Normal) return flow;
            }
            return Flow::Normal;
        } catch (ScriptError& e) {
            e.locate(stmts[i]->line, stmts[i]->column);
            if (!f.resumeNext || e.fatal()) throw;
            f.core->err().set(e);
        } catch (const platform::RuntimeError& e) {
            ScriptError located(e.number(), e.description(), stmts[i]->line, stmts[i]->column);
            if (!f.resumeNext) throw located;
            f.core->err().set(located);
        } catch (const std::bad_alloc&) {
            ScriptError located = ScriptError::make(errc::OutOfMemory);
            located.locate(stmts[i]->line, stmts[i]->column);
            if (!f.resumeNext) throw located;
            f.core->err().set(located);
        }
        ++i;  // On Error Resume Next: go on with the next statement
    }
}

// ---------------------------------------------------------------------------
// Err

namespace {
enum ErrMember { ErrNumber, ErrDescription, ErrSource, ErrClear, ErrRaise, ErrHelpFile, ErrHelpContext, ErrMemberCount };
const char* const kErrMembers[ErrMemberCount] = {"Number", "Description", "Source", "Clear",
                                                 "Raise",  "HelpFile",    "HelpContext"};

bool isLeftOut(std::span<const int> leftOut, int index) {
    return std::find(leftOut.begin(), leftOut.end(), index) != leftOut.end();
}

// The numbers the engine itself uses to report a stopped run: a script that
// raises one of them gets the generic description, not the engine's report.
bool isEngineStop(int number) {
    return number == errc::TimedOut || number == errc::Stopped || number == errc::TooManyDialogs;
}
}  // namespace

int ErrObject::findMember(const QString& lowerName) const {
    for (int i = 0; i < ErrMemberCount; ++i)
        if (lowerName.compare(QLatin1String(kErrMembers[i]), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int ErrObject::defaultMember() const { return ErrNumber; }

QString ErrObject::memberName(int member) const {
    return member >= 0 && member < ErrMemberCount ? QString::fromLatin1(kErrMembers[member]) : QString();
}

Variant ErrObject::invoke(int member, std::span<const Variant> args, std::span<const int> leftOut) {
    if (member == ErrRaise) raiseError(args, leftOut);
    // The properties and Clear take no arguments.
    if (!args.empty()) raise(errc::WrongArgumentCount, memberName(member));
    switch (member) {
    case ErrNumber: return Variant::longValue(number);
    case ErrDescription: return Variant(description);
    case ErrSource: return Variant(source);
    case ErrClear: clear(); return Variant();
    case ErrHelpFile: return Variant(helpFile);
    default: return Variant::longValue(helpContext);
    }
}

// Raise number, source, description, helpfile, helpcontext: every argument
// but the number is optional. One left out keeps what the Err object holds
// from an error not yet cleared; when that is nothing, the source is the
// engine's, the description the one of the number (Unknown runtime error
// for a number of the script's own), and there is no help.
void ErrObject::raiseError(std::span<const Variant> args, std::span<const int> leftOut) const {
    const QString name = memberName(ErrRaise);
    const int count = static_cast<int>(args.size());
    if (isLeftOut(leftOut, 0)) raise(errc::ArgumentNotOptional, name);
    if (count < 1 || count > 5) raise(errc::WrongArgumentCount, name);
    auto given = [&](int index) { return index < count && !isLeftOut(leftOut, index); };
    const int n = args[0].toLong();
    if (n == 0 || n > 65535) raise(errc::InvalidCall);
    // errorText of 0, which is no error, is the generic "Unknown runtime error".
    const QString text = given(2)                 ? args[2].toString()
                         : !description.isEmpty() ? description
                                                  : errorText(isEngineStop(n) ? 0 : n);
    ScriptError e(n, text);
    e.setSource(given(1) ? args[1].toString() : !source.isEmpty() ? source : runtimeErrorSource());
    e.setHelp(given(3) ? args[3].toString() : helpFile, given(4) ? args[4].toLong() : helpContext);
    throw e;
}

void ErrObject::assign(int member, const Variant& value) {
    switch (member) {
    case ErrNumber: number = value.toLong(); break;
    case ErrDescription: description = value.toString(); break;
    case ErrSource: source = value.toString(); break;
    case ErrHelpFile: helpFile = value.toString(); break;
    case ErrHelpContext: helpContext = value.toLong(); break;
    default: ObjectData::assign(member, value);
    }
}

void ErrObject::set(const ScriptError& e) {
    number = e.number();
    description = e.description();
    source = e.source();
    helpFile = e.helpFile();
    helpContext = e.helpContext();
}

void ErrObject::clear() {
    number = 0;
    description.clear();
    source.clear();
    helpFile.clear();
    helpContext = 0;
}

// ---------------------------------------------------------------------------
// EngineCore

EngineCore::EngineCore()
    : m_values(new Variant[kStackSlots]), m_refs(new Variant*[kStackSlots]), m_capacity(kStackSlots) {
    m_err = new ErrObject;
    m_errVariant = Variant::adoptObject(m_err);
    watchdog::watch(&m_alarm);
}

EngineCore::~EngineCore() { watchdog::unwatch(&m_alarm); }

GlobalVar& EngineCore::createGlobal(const QString& name) {
    m_globals.push_back(GlobalVar{name, Variant(), false});
    m_globalIndex.insert(name.toLower(), static_cast<int>(m_globals.size() - 1));
    bumpGeneration();
    return m_globals.back();
}

ProcSlot& EngineCore::procSlot(const QString& name) {
    const QString lower = name.toLower();
    if (ProcSlot* s = findProc(lower)) return *s;
    m_procs.push_back(ProcSlot{name, nullptr});
    m_procIndex.insert(lower, &m_procs.back());
    bumpGeneration();
    return m_procs.back();
}

const Variant* EngineCore::findObject(const QString& lower) const {
    const auto it = m_objects.constFind(lower);
    return it == m_objects.constEnd() ? nullptr : &*it;
}

const EngineCore::MemberRef* EngineCore::findMember(const QString& lower) const {
    const auto it = m_members.constFind(lower);
    return it == m_members.constEnd() ? nullptr : &*it;
}

void EngineCore::addObject(const QString& name, Variant object, bool addMembers) {
    ObjectData* o = object.rawObject();
    m_objects.insert(name.toLower(), object);
    if (addMembers && o) {
        for (int i = 0;; ++i) {
            const QString member = o->memberName(i);
            if (member.isEmpty()) break;
            m_members.insert(member.toLower(), MemberRef{o, i});
        }
    }
    bumpGeneration();
}

EngineCore::Snapshot EngineCore::takeSnapshot() const {
    Snapshot s;
    s.globalCount = m_globals.size();
    s.values.reserve(s.globalCount);
    s.constants.reserve(s.globalCount);
    for (const GlobalVar& g : m_globals) {
        s.values.push_back(g.value);
        s.constants.push_back(g.constant);
    }
    return s;
}

void EngineCore::restore(const Snapshot& s) {
    for (std::size_t i = 0; i < s.globalCount && i < m_globals.size(); ++i) {
        m_globals[i].value = s.values[i];
        m_globals[i].constant = s.constants[i];
    }
    while (m_globals.size() > s.globalCount) {
        m_globalIndex.remove(m_globals.back().name.toLower());
        m_globals.pop_back();
    }
    bumpGeneration();
}

void EngineCore::releaseValues() {
    for (GlobalVar& g : m_globals) g.value = Variant();
}

void EngineCore::clearAll() {
    m_globals.clear();
    m_globalIndex.clear();
    m_procs.clear();
    m_procIndex.clear();
    m_err->clear();
    bumpGeneration();
}

void EngineCore::checkStack() const {
    const char here = 0;
    const auto top = reinterpret_cast<std::uintptr_t>(m_stackTop);
    const auto now = reinterpret_cast<std::uintptr_t>(&here);
    if (top > now && top - now > kMaxStackBytes) raise(errc::OutOfStack);
}

namespace {
// Gives the value-stack slots of a call back, whatever way the call ends.
struct StackFrameGuard {
    Variant* values;
    std::size_t count;
    std::size_t& sp;
    std::size_t base;
    ~StackFrameGuard() {
        for (std::size_t k = 0; k < count; ++k) values[k] = Variant();
        sp = base;
    }
};
}  // namespace

template <class Fill>
Variant EngineCore::enter(const ProcCode& p, Fill&& fillArguments) {
    checkStack();
    const std::size_t base = m_sp;
    const std::size_t n = static_cast<std::size_t>(p.slotCount);
    if (base + n > m_capacity) raise(errc::OutOfStack);
    Variant* values = m_values.get() + base;
    Variant** refs = m_refs.get() + base;
    m_sp = base + n;
    StackFrameGuard guard{values, n, m_sp, base};
    for (std::size_t k = 0; k < n; ++k) refs[k] = values + k;
    fillArguments(values + 1, refs + 1);
    Frame f{this, refs, false};
    p.body.exec(f);
    return std::move(values[0]);
}

ElementPins::~ElementPins() {
    for (Variant& a : m_arrays) --a.rawArray()->pins;
}

void ElementPins::pin(const Variant& array) {
    m_arrays.push_back(array);
    ++array.rawArray()->pins;
}

Variant EngineCore::invoke(const ProcCode& p, const std::vector<ExprNode>& args, Frame& caller, const Node& site) {
    if (args.size() != p.byRef.size()) site.fail(errc::WrongArgumentCount, p.name);
    countStep();
    ElementPins pins;
    return enter(p, [&](Variant* values, Variant** refs) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (p.byRef[i]) {
                if (Variant* r = args[i]->ref(caller, pins)) {
                    refs[i] = r;
                    continue;
                }
            }
            values[i] = args[i]->eval(caller);
            // A locked array passed by value is a copy of its own.
            if (isLockedArray(values[i])) writableArray(values[i]);
        }
    });
}

Variant EngineCore::invokeWithValues(const ProcCode& p, std::span<const Variant> args) {
    if (args.size() != p.byRef.size()) raise(errc::WrongArgumentCount, p.name);
    return enter(p, [&](Variant* values, Variant**) {
        for (std::size_t i = 0; i < args.size(); ++i) values[i] = args[i];
    });
}

Variant EngineCore::hostInvoke(ObjectData* object, int member, std::span<const Variant> args,
                               std::span<const int> leftOut) {
    Variant result;
    try {
        result = object->invoke(member, args, leftOut);
    } catch (const ScriptError&) {
        throw;
    } catch (const platform::RuntimeError& e) {
        throw ScriptError(e.number(), e.description());
    }
    checkTime();
    return result;
}

qint64 EngineCore::now() const { return m_clock ? m_clock() : steadyMilliseconds(); }

void EngineCore::setClock(std::function<qint64()> clock) {
    m_clock = std::move(clock);
    if (m_running) m_alarm.due.store(static_cast<bool>(m_clock));
}

void EngineCore::beginRun() {
    static std::uint32_t runs = 0;
    m_outerBudget = memoryBudget();
    if (++runs == 0) ++runs;  // 0 means "no call"
    memoryBudget() = {runs, 0, m_memoryLimit > 0 ? m_memoryLimit : std::numeric_limits<std::size_t>::max(), this};
    m_stackTop = static_cast<const char*>(__builtin_frame_address(0));
    // A timed program counts every call from its own start.
    m_startMs = m_program ? m_program->startMs : now();
    m_pausedMs = m_program ? m_program->pausedMs : 0;
    m_dialogsShown = 0;
    m_running = true;
    if (m_timeoutMs <= 0) {
        watchdog::arm(m_alarm, Alarm::kNever);
    } else if (m_clock) {
        // A replaced clock is read at every test of the alarm.
        watchdog::arm(m_alarm, Alarm::kNever);
        m_alarm.due.store(true);
    } else {
        const qint64 left = m_timeoutMs - (now() - m_startMs - m_pausedMs);
        watchdog::arm(m_alarm, steadyMilliseconds() + std::max<qint64>(left, 0));
        if (left <= 0) m_alarm.due.store(true);
    }
}

void EngineCore::startProgramClock() { m_program = ProgramClock{now(), 0}; }
void EngineCore::stopProgramClock() { m_program.reset(); }

void EngineCore::endRun() {
    if (m_program) m_program->pausedMs = m_pausedMs;
    memoryBudget() = m_outerBudget;
    m_running = false;
    watchdog::arm(m_alarm, Alarm::kNever);
}

void EngineCore::tick() {
    if (m_timeoutMs <= 0) {
        m_alarm.due.store(false);
        return;
    }
    const qint64 used = now() - m_startMs - m_pausedMs;
    if (used > m_timeoutMs) {
        ScriptError e = ScriptError::make(errc::TimedOut);
        e.setFatal();
        throw e;
    }
    // Raised early because of time spent in a dialog: set it again for the rest.
    if (!m_clock) watchdog::arm(m_alarm, steadyMilliseconds() + (m_timeoutMs - used));
}

}  // namespace script
