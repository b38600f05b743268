-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE InventuraObrade (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    PoslovnaJedinicaID uuid NOT NULL,
    DatumInventure date NOT NULL,
    VisakZaglavljeID uuid,
    ManjakZaglavljeID uuid,
    InsertTime timestamp without time zone NOT NULL DEFAULT now(),
    InsertUser character varying(128) NOT NULL DEFAULT CURRENT_USER
);
ALTER TABLE InventuraObrade ADD CONSTRAINT inventuraobrade_pkey PRIMARY KEY (id);
ALTER TABLE InventuraObrade ADD CONSTRAINT inventuraobrade_manjakzaglavljeid_fkey FOREIGN KEY (manjakzaglavljeid) REFERENCES fakturiranjezaglavlja(id) ON DELETE SET NULL;
ALTER TABLE InventuraObrade ADD CONSTRAINT inventuraobrade_visakzaglavljeid_fkey FOREIGN KEY (visakzaglavljeid) REFERENCES fakturiranjezaglavlja(id) ON DELETE SET NULL;
CREATE INDEX inventuraobrade_jedinica_datuminventure ON public.inventuraobrade USING btree (poslovnajedinicaid, datuminventure);
CREATE INDEX inventuraobrade_manjak ON public.inventuraobrade USING btree (manjakzaglavljeid);
CREATE INDEX inventuraobrade_visak ON public.inventuraobrade USING btree (visakzaglavljeid);
