\i dokumenti/trgfakturiranjestavkeunosstanje.sql

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeInsUpdStanje ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeInsUpdStanje
    AFTER DELETE OR UPDATE OF RobaID, ZaglavljeID, UlaznaKolicina, IzlaznaKolicina
    ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeStavkeInsUpdStanje();

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeUnosStanje ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeUnosStanje
    AFTER INSERT ON FakturiranjeStavke REFERENCING NEW TABLE AS novi
    FOR EACH STATEMENT EXECUTE FUNCTION trgFakturiranjeStavkeUnosStanje();
