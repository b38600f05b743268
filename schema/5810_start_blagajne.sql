-- The till's start keeps two marks of the entity in step with its data (the VAT period of the day,
-- the unit's opening stock document of the year); a cashier, who may not write the entity, has them
-- written by the owner's routine under the till's access right.
DELETE FROM welmo_putevi.Putevi WHERE Put = 'start_blagajne';
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo) VALUES
    ('start_blagajne', 'POS blagajna', 'Pristup', NULL);

\i putevi/uskladioznakesubjektablagajne.sql
