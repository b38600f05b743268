-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE RemoteDesktopKlijenti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    RadnaOrganizacijaID uuid,
    NabavaDefaultPoslovnaJedinicaID uuid,
    ProdajaDefaultPoslovnaJedinicaID uuid,
    SkladisnoDefaultPoslovnaJedinicaID uuid,
    ProizvodnjaDefaultPoslovnaJedinicaID uuid,
    IUDPoslovnaJedinicaID uuid,
    UvidUOstalePoslovneJedinice kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE RemoteDesktopKlijenti ADD CONSTRAINT remotedesktopklijenti_pkey PRIMARY KEY (id);
ALTER TABLE RemoteDesktopKlijenti ADD CONSTRAINT remotedesktopklijenti_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE TRIGGER remotedesktopklijenti_revizija BEFORE INSERT OR UPDATE ON public.remotedesktopklijenti FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
