-- New sales and stock lines start one statement trigger of the owner instead of three: the hold on
-- a cashier and on a user without a module's right, the check that the goods named exist and the
-- stock levels are one trigger (trgFakturiranjeStavkeUnosRazine), named to fire first of the
-- checks after the statement, where the hold fired before; the user's own holds
-- (trgFakturiranjeStavkeUnosStanje) follow it. The headers' and the attributes' new rows keep
-- their hold (drzanjeBlagajnikaUnos), the other tables their existence checks, and a change of a
-- line's goods its check per row.
\i dokumenti/trgfakturiranjestavkeunosrazine.sql

DROP TRIGGER IF EXISTS drzanjeBlagajnikaUnos ON FakturiranjeStavke;
DROP TRIGGER IF EXISTS postoji_robaid_upis ON FakturiranjeStavke;
DROP TRIGGER IF EXISTS trgFakturiranjeStavkeUnosStanjeRazine ON FakturiranjeStavke;
CREATE TRIGGER drzanjeBlagajnikaUnos AFTER INSERT ON FakturiranjeStavke REFERENCING NEW TABLE AS novi
    FOR EACH STATEMENT EXECUTE FUNCTION trgFakturiranjeStavkeUnosRazine();
