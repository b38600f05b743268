-- The registers of incoming and outgoing e-invoices as their windows list, filter and import
-- them: the key data of the document, the posting flags, the audit columns filled by the
-- database, and the indexes that keep the first rows of a register quick however large it is.
-- Tables are created only when missing and columns added only when missing.

DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['FinancijskoUlazniERacuni', 'FinancijskoIzlazniERacuni'] LOOP
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS IznosRacuna numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS DatumIsporuke timestamp,'
                       ' ADD COLUMN IF NOT EXISTS NacinPlacanja citext,'
                       ' ADD COLUMN IF NOT EXISTS eVrstaDokumenta citext,'
                       ' ADD COLUMN IF NOT EXISTS PoslovniProces citext,'
                       ' ADD COLUMN IF NOT EXISTS NaplacenaNaknada kwbit,'
                       ' ADD COLUMN IF NOT EXISTS PrijenostPorezneObveze kwbit,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT localtimestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext DEFAULT session_user,'
                       ' ADD COLUMN IF NOT EXISTS InsertServer citext DEFAULT inet_server_addr()::text,'
                       ' ADD COLUMN IF NOT EXISTS UpdateServer citext DEFAULT inet_server_addr()::text', r);
        -- The register's default order: import day, then document date, partner and number.
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Redoslijed ON %1$s (RadnaOrganizacijaID,'
                       ' (CAST(InsertTime AS date)) DESC, Datum DESC, PoslovniPartnerNaziv, BrojRacuna DESC)', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Isporuka ON %1$s (RadnaOrganizacijaID,'
                       ' (CAST(DatumIsporuke AS date)) DESC, Datum DESC, PoslovniPartnerNaziv, BrojRacuna DESC)', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Datum ON %1$s (RadnaOrganizacijaID,'
                       ' (CAST(Datum AS date)) DESC, Datum DESC, PoslovniPartnerNaziv, BrojRacuna DESC)', r);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$s_Partner ON %1$s (PoslovniPartnerNaziv)', r);
    END LOOP;
END $$;
ALTER TABLE FinancijskoUlazniERacuni ADD COLUMN IF NOT EXISTS KnjizenjePRI kwbit;

\i eracuni/eracun_registar_izmjena.sql
DROP TRIGGER IF EXISTS FinancijskoUlazniERacuni_Izmjena ON FinancijskoUlazniERacuni;
CREATE TRIGGER FinancijskoUlazniERacuni_Izmjena BEFORE UPDATE ON FinancijskoUlazniERacuni
    FOR EACH ROW EXECUTE FUNCTION eracun_registar_izmjena();
DROP TRIGGER IF EXISTS FinancijskoIzlazniERacuni_Izmjena ON FinancijskoIzlazniERacuni;
CREATE TRIGGER FinancijskoIzlazniERacuni_Izmjena BEFORE UPDATE ON FinancijskoIzlazniERacuni
    FOR EACH ROW EXECUTE FUNCTION eracun_registar_izmjena();

ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS eOznaka citext,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid;

-- The journal header's description and posting status, by which F1 receipts already posted
-- are recognised.
ALTER TABLE FinancijskoZaglavlja
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS StatusID uuid;
