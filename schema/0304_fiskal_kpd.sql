-- The product classification by activities (KPD 2025) and its sectors, filled from the
-- product web service at start-up; goods and goods classifiers refer to a code.

CREATE TABLE IF NOT EXISTS KPD (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Sektor citext,
    Oznaka citext,
    Naziv citext,
    NeKoristiSe kwbit,
    InsertTime timestamp DEFAULT now(),
    InsertUser citext DEFAULT session_user,
    UpdateTime timestamp DEFAULT now(),
    UpdateUser citext DEFAULT session_user,
    InsertServer citext DEFAULT inet_server_addr()::text,
    UpdateServer citext DEFAULT inet_server_addr()::text,
    CONSTRAINT PK_KPD PRIMARY KEY (ID)
);
CREATE INDEX IF NOT EXISTS KPD_Oznaka ON KPD (Oznaka);

CREATE TABLE IF NOT EXISTS KPDSektori (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    KoristiSe kwbit,
    InsertTime timestamp DEFAULT now(),
    InsertUser citext DEFAULT session_user,
    UpdateTime timestamp DEFAULT now(),
    UpdateUser citext DEFAULT session_user,
    InsertServer citext DEFAULT inet_server_addr()::text,
    UpdateServer citext DEFAULT inet_server_addr()::text,
    CONSTRAINT PK_KPDSektori PRIMARY KEY (ID)
);

\i fiskal/fiskal_kpd_promjena.sql
DROP TRIGGER IF EXISTS trgLogUpdateKPD ON KPD;
CREATE TRIGGER trgLogUpdateKPD BEFORE UPDATE ON KPD FOR EACH ROW EXECUTE FUNCTION fiskal_kpd_promjena();
DROP TRIGGER IF EXISTS trgLogUpdateKPDSektori ON KPDSektori;
CREATE TRIGGER trgLogUpdateKPDSektori BEFORE UPDATE ON KPDSektori FOR EACH ROW EXECUTE FUNCTION fiskal_kpd_promjena();

ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS KpdID uuid;
CREATE TABLE IF NOT EXISTS FakturiranjeKlasifikatori (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlasifikatori ADD COLUMN IF NOT EXISTS DefKpdID uuid;
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'fk_fakturiranjeroba_kpd') THEN
        ALTER TABLE FakturiranjeRoba ADD CONSTRAINT FK_FakturiranjeRoba_Kpd FOREIGN KEY (KpdID) REFERENCES KPD (ID);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'fk_fakturiranjeklasifikatori_defkpd') THEN
        ALTER TABLE FakturiranjeKlasifikatori ADD CONSTRAINT FK_FakturiranjeKlasifikatori_DefKpd
            FOREIGN KEY (DefKpdID) REFERENCES KPD (ID);
    END IF;
END $$;
