-- A till's booking writes the day's sales document only while the till day it belongs to is
-- open: once the closing of a till that books into it has marked its day
-- (`POSBlagajnaStatusiBlagajne.Zakljucena`), or the cash-sales register of its document kind has
-- closed that day (`FakturiranjeStatusiBlagajne.Zakljucena`), the document is the booking's no
-- more. A till books into the document when a receipt of the till is booked into it, or when the
-- document is of the till's default kind; by kind alone the document is bound once every till of
-- the unit that books that kind has closed the day, so that a second till still selling keeps
-- booking into it. A day without a closed status row is open, as the receipt issue takes it.

\i putevi/danblagajneotvoren.sql
REVOKE ALL ON FUNCTION welmo_putevi.DanBlagajneOtvoren(uuid) FROM PUBLIC;

REVOKE ALL ON FUNCTION welmo_putevi.KljucPuta(text, uuid) FROM PUBLIC;
