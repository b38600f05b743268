-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeRobaVeznaTablica (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    xml_barcode character varying(50),
    xml_naziv character varying(50),
    RobaID uuid,
    Kolicina numeric(19,4),
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    UpdateUser citext DEFAULT SESSION_USER,
    InsertServer citext DEFAULT (inet_server_addr())::text,
    UpdateServer citext DEFAULT (inet_server_addr())::text
);
ALTER TABLE FakturiranjeRobaVeznaTablica ADD CONSTRAINT fakturiranjerobaveznatablica_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeRobaVeznaTablica ADD CONSTRAINT fakturiranjerobaveznatablica_robaid_fkey FOREIGN KEY (robaid) REFERENCES fakturiranjeroba(id) ON DELETE SET NULL;
ALTER TABLE FakturiranjeRobaVeznaTablica ADD CONSTRAINT konacni_d29fa349654f CHECK ((NOT (ARRAY[kolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjerobaveznatablica_barcode ON public.fakturiranjerobaveznatablica USING btree (xml_barcode);
CREATE INDEX fakturiranjerobaveznatablica_naziv ON public.fakturiranjerobaveznatablica USING btree (xml_naziv);
CREATE TRIGGER fakturiranjerobaveznatablica_izmjena BEFORE UPDATE ON public.fakturiranjerobaveznatablica FOR EACH ROW EXECUTE FUNCTION eracun_registar_izmjena();
