-- The tip a waiters' device sends goes to the issuing waiter and into the sales document the
-- receipt is booked into, by the tip entry's routine (`welmo_putevi.UpisiNapojnicuRacuna`), which
-- takes whether the sales document keeps a tip for a member of staff.
DROP FUNCTION IF EXISTS welmo_putevi.UpisiNapojnicuRacuna(uuid, numeric, numeric, numeric, numeric, uuid);
\i putevi/upisinapojnicuracuna.sql
