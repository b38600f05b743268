-- The link codes of supplier items: an item as incoming e-invoices name it (code and name)
-- tied to an own goods item and the factor of its quantity. The goods receipt from an
-- e-invoice proposes goods and factors from it; the registry "Vezne oznake za eRačun" keeps it.
CREATE TABLE IF NOT EXISTS FakturiranjeRobaVeznaTablica (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeRobaVeznaTablica
    ADD COLUMN IF NOT EXISTS xml_barcode varchar(50),
    ADD COLUMN IF NOT EXISTS xml_naziv varchar(50),
    ADD COLUMN IF NOT EXISTS RobaID uuid REFERENCES FakturiranjeRoba (ID) ON DELETE SET NULL,
    ADD COLUMN IF NOT EXISTS Kolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS InsertServer citext DEFAULT inet_server_addr()::text,
    ADD COLUMN IF NOT EXISTS UpdateServer citext DEFAULT inet_server_addr()::text;
CREATE INDEX IF NOT EXISTS FakturiranjeRobaVeznaTablica_Naziv ON FakturiranjeRobaVeznaTablica (xml_naziv);
CREATE INDEX IF NOT EXISTS FakturiranjeRobaVeznaTablica_BarCode ON FakturiranjeRobaVeznaTablica (xml_barcode);
DROP TRIGGER IF EXISTS FakturiranjeRobaVeznaTablica_Izmjena ON FakturiranjeRobaVeznaTablica;
CREATE TRIGGER FakturiranjeRobaVeznaTablica_Izmjena BEFORE UPDATE ON FakturiranjeRobaVeznaTablica
    FOR EACH ROW EXECUTE FUNCTION eracun_registar_izmjena();
